// The rules of an encounter: what answering it fires, and what the chosen option brings.
#pragma once

#include <QString>

namespace flow {

enum class EncounterOption { Left = 1, Right = 2 };

struct EncounterResult {
  QString text;         // of the result page
  int NextEventID = 0;  // the encounter that follows on the same stage, if any
};

// Fires the option's trigger. False when the option has no result page: the encounter then ends without effects.
bool AnswerEncounter(int eventID, EncounterOption option);
// Applies the option's effects. A check that fails hands over to the left option.
EncounterResult ResolveEncounter(int eventID, EncounterOption option);

}  // namespace flow
