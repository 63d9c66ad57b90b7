#pragma once

/// What this process uses of the machine, as the kernel counts it.
namespace Process {

/// Resident memory now, in MiB.
double ResidentMiB();
/// The most that has been resident, in MiB.
double PeakResidentMiB();
/// Processor time of every thread so far, user and system, in seconds.
double ProcessorSeconds();

} // namespace Process
