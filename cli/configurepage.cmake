# SPDX-License-Identifier: MIT
# Fills in a man page at build time: the facts ledcalc-manfacts prints from calc's tables
# (FACTS), and the release's version and date passed in, from SOURCE into PAGE.
include("${FACTS}")
configure_file("${SOURCE}" "${PAGE}" @ONLY)
