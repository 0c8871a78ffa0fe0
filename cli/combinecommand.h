// SPDX-License-Identifier: MIT
#pragma once

// `ledcalc-cli combine [OPTIONS] TARGET`: the best networks of one to four standard resistors
// for a resistance. argv[0] is "combine".
int runCombineCommand(int argc, char **argv);
