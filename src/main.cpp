/*
 * Registers the game before running the app, whose result becomes the exit code.
 */
#include "engine/app/app.hpp"
#include "game/game_scene.hpp"

int main(int argc, char** argv) {
    RegisterGame();
    return eng::RunApp(argc, argv);
}
