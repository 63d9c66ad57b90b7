/*
 * Keeps the two tutorial flags in GameData, under the words that the analytics use for the same
 * tutorials, and merges in those from the server.
 */
#include "game/screens/title/account/TutorialFlags.h"

#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/server/ReplyFields.h"

using AnalyticHelper::TutorialTypes;
using AnalyticHelper::Word;

bool TutorialFlags::isStageDone() {
    return GameData::instance().IsSetTutorialFlag(Word(TutorialTypes::tutorial_stage));
}

bool TutorialFlags::isEndlessDone() {
    return GameData::instance().IsSetTutorialFlag(Word(TutorialTypes::tutorial_endless));
}

void TutorialFlags::Restore(const Engine::Json& status) {
    // A reply with only "te" set marks the endless tutorial and leaves the stage flag as it was.
    if (ReplyFields::Flag(status, "tg")) GameData::instance().SetTutorialFlag(Word(TutorialTypes::tutorial_stage));
    if (ReplyFields::Flag(status, "te")) GameData::instance().SetTutorialFlag(Word(TutorialTypes::tutorial_endless));
}
