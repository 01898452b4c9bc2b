/*
 * Turns a card into the face that is drawn, and an offered card into a face with a name and a
 * text. The offer looks up the player's own copy by ID, which decides the NEW label and the
 * wording.
 */
#include "screens/battle/rune_face.h"

#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "services/image_loader.h"
#include "ui/texts.h"

namespace screens {

RuneFace RuneFace::Of(const core::CardPtr& card) {
  RuneFace face;
  const tables::ActionCardTableData* row = card->ACTableDataCache();
  // A card without a table row gets a face with default fields.
  if (!row) return face;
  face.CardImage = services::ImageLoader::LoadRuneImageByFilename(row->RuneImage);
  face.Name = card->Name();
  face.Level = card->Level;
  face.Tone = row->Type == tables::RuneType::Support ? QString("Support") : engine::EnumName(row->RuneSkillType);
  face.Cost = card->Cost();
  return face;
}

RuneOption RuneOption::Of(const core::CardPtr& card) {
  constexpr int kCopiesText = 96;
  const core::CardPtr owned = core::Record().playerCharacter.GetCardFromPool(card->ID);
  // The face shows the offered card, while the description and the level in the name come from the
  // owned copy when there is one.
  RuneOption option{RuneFace::Of(card), card->Name(), (owned ? owned : card)->Description() + '\n'};
  option.face.SetNewLabel(!owned);
  if (owned) {
    option.Name += " LV : " + QString::number(owned->Level);
    option.Content += ui::Text(kCopiesText) + engine::Format(" ( {0} / {1} )", owned->Count, owned->LevelUpCount());
  }
  return option;
}

}  // namespace screens

#include "moc_rune_face.cpp"
