/*
 * Forwards each engine callback to the static function of `App` that handles it; `Startup` begins
 * the application and `Main` drives it.
 */
#include "core/app/driver.h"

#include "core/app.h"

void Startup::OnCreate() { App::Start(); }

void Main::OnUpdate() { App::OnBeginFrame(); }

void Main::OnLateUpdate() { App::OnEndFrame(); }

void Main::OnSceneLoaded(const std::string& /*scene*/) { App::OnLevelWasLoaded(); }

void Main::OnApplicationPause(bool paused) { App::OnApplicationPause(paused); }

void Main::OnApplicationQuit() { App::OnApplicationQuit(); }
