// The benchmark's second role: `glimmercast-bench --trial …` plays the game in a shown window, on the stepped clock,
// and reports what it measured.
//
//   battle      ten seconds of a battle against four enemies
//   tour        every tab, then a level from the start to the result
//   open PAGE   the first opening of a page
#pragma once

#include <QStringList>

namespace bench {

inline constexpr char kTrialOption[] = "--trial";

int RunTrial(int argc, char** argv);

// Every page that has a template.
QStringList PageNames();

}  // namespace bench
