// The moods of the audience and the live comments that they write.
#pragma once

#include <QString>

namespace battle {

// Each value is also the first id of the mood's comments. Some are comment groups only, cast by encounters.
enum class AudienceState {
  Default = 0,
  Donate = 1,
  Beginning = 101,
  Agonal = 201,
  Boring = 401,
  MeetEvent = 501,
  Exellent = 601,
  SayHello = 701,
  Normal = 801,
  QueenExhibition_Overstate = 901,
  QueenExhibition_Boring = 1001,
  QueenExhibition_PaintingMissing = 1101,
  Bullying_1 = 1201,
  Bullying_2 = 1301,
};

// An active mood. It ends once `counter` is not positive, so an untimed mood needs a positive counter to stay.
struct AudienceStateStruck {
  AudienceState state = AudienceState::Default;
  bool isTime = false;
  float counter = 0;  // seconds left
};

enum class CommentFireType { None, CommentObject, SubscribeComment, UnsubscribeComment, DonateComment, BulletComment };

struct CommentComponent {
  QString name;
  QString comment;
  CommentFireType type = CommentFireType::None;
  AudienceState state = AudienceState::Default;  // the mood that wrote it; it is withdrawn when that mood ends
  int account = 0;
};

}  // namespace battle
