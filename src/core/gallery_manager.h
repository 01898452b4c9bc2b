// The photos that the player has won and not yet shared as a story.
#pragma once

#include <vector>

#include "engine/singleton.h"

namespace core {

enum class GalaryErrorCode { Success, Full, OutOfIndex, NotExsist };

class GalleryManager : public engine::Singleton<GalleryManager> {
 public:
  // Photo ids, oldest first.
  const std::vector<int>& Gallery() const;

  GalaryErrorCode AddPhoto(int photoID);
  GalaryErrorCode RemovePhoto(int index);
  bool IsGalaryFull() const;
};

}  // namespace core
