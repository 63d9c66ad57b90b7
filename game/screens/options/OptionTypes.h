/*
 * Declares the call that registers the options and pause dialogs.
 */
#pragma once

void RegisterOptionTypes();
