/*
 * Declares the one call that registers the endless mode's panels.
 */
#pragma once

void RegisterEndlessScreenTypes();
