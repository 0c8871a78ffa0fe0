// SPDX-License-Identifier: MIT
#pragma once

// `ledcalc-cli code [--json] TEXT...`: every reading of a resistor code. argv[0] is "code".
int runCodeCommand(int argc, char **argv);
