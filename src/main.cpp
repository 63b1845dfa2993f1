#include "engine/app/app.hpp"

int main(int argc, char** argv) { return eng::RunApp(argc, argv); }
