#pragma once

/// Lets templates name the scene controllers.
void RegisterSceneTypes();
