#include "screens/battle/rune_face.h"

#include "engine/enum_names.h"
#include "services/image_loader.h"

namespace screens {

RuneFace RuneFace::Of(const core::CardPtr& card) {
  RuneFace face;
  const tables::ActionCardTableData* row = card->ACTableDataCache();
  if (!row) return face;
  face.CardImage = services::ImageLoader::LoadRuneImageByFilename(row->RuneImage);
  face.Name = card->Name();
  face.Level = card->Level;
  face.Tone = row->Type == tables::RuneType::Support ? QString("Support") : engine::EnumName(row->RuneSkillType);
  face.Cost = card->Cost();
  return face;
}

}  // namespace screens

#include "moc_rune_face.cpp"
