/*
 * Declares the one call that registers the run screens' types.
 */
#pragma once

void RegisterRunScreenTypes();
