// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <QtGlobal>

#include <variant>

// The engine's answer to a question a test's table gives; a question it refuses is a fault of
// the table, not of the code under test. `pictureSweep` asks for a picture's sweep of so many
// points, as the planner does.
inline calc::CircuitAnswer solved(const calc::CircuitTexts &texts, int pictureSweep = 0)
{
    auto question = calc::readCircuitQuestion(texts);
    if (!std::holds_alternative<calc::CircuitQuestion>(question))
        qFatal("the table's question is not one the engine reads");
    std::get<calc::CircuitQuestion>(question).pictureSweep = pictureSweep;
    auto answer = calc::solveCircuit(std::get<calc::CircuitQuestion>(question));
    if (!std::holds_alternative<calc::CircuitAnswer>(answer))
        qFatal("the table's question has no answer");
    return std::get<calc::CircuitAnswer>(answer);
}
