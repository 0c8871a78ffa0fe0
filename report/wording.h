// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"
#include "calc/combine.h"
#include "calc/resistorcode.h"
#include "report/language.h"

#include <string>
#include <string_view>
#include <vector>

// Every sentence that says what is wrong with a question, in English for ledcalc-cli and in
// German for the windows, keyed by the engine's problem kinds. The numbers in them come from
// calc's limits.
namespace report {

// English: one line that names the option and quotes the text typed (made safe), e.g.
// --count "0" is not a whole number from 1 to 100. German: a short sentence for the field's
// tooltip, which already stands beside the field.
std::string problemText(const calc::CircuitProblem &problem, const calc::CircuitTexts &texts,
                        Language language);

// The words for one field of the circuit question (calc::circuitFields): ledcalc-cli's help for
// its option, and the name the planner gives its input, which its status lines and screen
// readers say.
struct CircuitFieldWords
{
    std::string help;
    std::string germanName;
};
CircuitFieldWords fieldWords(calc::CircuitField field);

// The series from `coarsest` on as typed: "E6, E12, E24, E48, E96 or E192".
std::string seriesList(calc::ESeries coarsest);

// The LED classes as typed: "red, yellow, green, blue or white".
std::string ledClassList();

// The LED classes in groups of the same forward voltages, in the table's order: red; yellow and
// green; blue and white.
std::vector<std::vector<calc::LedClass>> ledClassGroups();

// A group by its names and range: "yellow or green (1,9-2,5 V)" for --help (with the decimal
// comma of the window's classes); German the planner's choice, "gelb/gr\u00FCn: 2,2 V
// (1,9\u20132,5 V)".
std::string ledClassGroupText(const std::vector<calc::LedClass> &group, Language language);

// English: what was expected instead, one line without a full stop, the word quoted safely.
// German: the same for the window, the word in \u201E\u2026\u201C and cut to 30 characters.
std::string problemText(const calc::CodeProblem &problem, Language language);

// English: one line naming the option and quoting the text typed; stockName is the file --stock
// names. German: a short sentence for the field's tooltip; a stock's line is named "Zeile 3".
std::string problemText(const calc::CombineTextProblem &problem, const calc::CombineTexts &texts,
                        Language language, std::string_view stockName = {});

// What the combination engine refused, English naming the option.
std::string problemText(calc::CombineProblem problem, Language language);

// The line after an answer the time limit cut short: that the best so far follows and, when
// the search stopped before some counts of parts, which ones have no answer.
std::string combineStoppedText(const std::vector<int> &notReached, Language language);

// The line under a problem while the last good answer stays shown, greyed: it is not the
// answer to what the fields hold now.
std::string outOfDateText(Language language);

// The name of a code's form for a heading: "Farbringe", "EIA-96"; "colour bands", "EIA-96 code".
std::string formName(calc::CodeForm form, Language language);

// The planner's words for keeping an answer: its drawings saved as a picture, its table and
// drawings printed. Button texts carry their mnemonic ("&").
struct KeepingWords
{
    std::string saveButton, saveTip, saveTitle, pngFilter, svgFilter, saveFailedTitle;
    std::string printButton, printTip, printTitle, printFailedTitle, printFailed;
};
KeepingWords keepingWords();

// Why a picture was not saved.
enum class SaveProblem { NoFolder, NotWritable, WriteFailed };
// One sentence naming the file and why: "Das Bild lie\u00df sich nicht als \u201E/x.png\u201C
// speichern: der Ordner ist schreibgesch\u00fctzt."
std::string saveFailedText(std::string_view path, SaveProblem problem);

} // namespace report
