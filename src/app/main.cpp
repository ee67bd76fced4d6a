/*
 * Hands the command line to kavra::app::main() and returns its exit code.
 */
#include "studio.hpp"

int main(int argc, char** argv) { return kavra::app::main(argc, argv); }
