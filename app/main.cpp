/*
 * Hands the arguments to RunGame, whose result becomes the exit code.
 */
#include "app/GameApp.h"

int main(int argc, char** argv) { return game::RunGame(argc, argv); }
