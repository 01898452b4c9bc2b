/*
 * Keeps the photo ids in the player's record, not in the manager. New ones go to the end and are
 * removed by position, so a removal moves each later photo down by one index.
 */
#include "core/gallery_manager.h"

#include "core/player/player_controller.h"

namespace core {

const std::vector<int>& GalleryManager::Gallery() const { return Record().PhotoList; }

GalaryErrorCode GalleryManager::AddPhoto(int photoID) {
  // A full gallery answers Full even for an unknown id.
  if (IsGalaryFull()) return GalaryErrorCode::Full;
  if (!tables::Tables()._ShareStoryTable.contains(photoID)) return GalaryErrorCode::NotExsist;
  Record().PhotoList.push_back(photoID);
  return GalaryErrorCode::Success;
}

GalaryErrorCode GalleryManager::RemovePhoto(int index) {
  std::vector<int>& photos = Record().PhotoList;
  if (index < 0 || index >= std::ssize(photos)) return GalaryErrorCode::OutOfIndex;
  photos.erase(photos.begin() + index);
  return GalaryErrorCode::Success;
}

bool GalleryManager::IsGalaryFull() const { return std::ssize(Gallery()) >= Record().ShareStoryGalleryMaxSlot; }

}  // namespace core
