#include "app/run_application.h"

int main(int argc, char** argv) { RunApplication(argc, argv); }
