#pragma once

/// The progress counters by their keys: guarded in memory, and saved together as one protected text.
namespace Tavrin::Achievement::AchieveStore {

inline constexpr const char* ACHIEVE_STORE = "_ACHIEVE_STORE";

/// Replaces the counters by the saved ones. An entry that cannot be read is skipped.
void Load();
inline void Init() {
    Load();
}
void Flush();
/// In memory only.
void Clear();

bool Has(int hash);
/// 0 for a counter that was never set.
int Get(int hash);
/// These answer the new value.
int Set(int hash, int progress);
int Incr(int hash, int amount);

} // namespace Tavrin::Achievement::AchieveStore
