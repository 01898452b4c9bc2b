// A line of a chat as its bubble shows it, and the gift that it may carry.
#pragma once

#include <QUrl>

#include "core/record/message_data.h"
#include "engine/view/page_state.h"

namespace screens {

struct UIMessageComponent {
  Q_GADGET
  // The name of the line's frame.
  VALUE_FIELD(QString, frame)
  VALUE_FIELD(bool, isPlayer)
  VALUE_FIELD(QUrl, avatar)
  // The words and the photo, or the name and the picture of the gift.
  VALUE_FIELD(QString, text)
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(QString, giftButtonText)
  VALUE_FIELD(bool, giftWaits)
  // It arrives while the player is watching.
  VALUE_FIELD(bool, isFresh)
  int CacheAccount = 0;
};

UIMessageComponent MakeBubble(const core::MessageData& thread, const core::History& line, bool isFresh = false);

// Hands over the gift of the line and shows it, unless it has none or that is taken already.
void TakeGift(core::History& line);

}  // namespace screens
