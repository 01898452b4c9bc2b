/*
 * Needs no method: the header's default value draws the random offset.
 */
#include "screens/battle/random_offset.h"

namespace screens {

TEMPLATE_TYPE(RandomOffset);

}  // namespace screens

#include "moc_random_offset.cpp"
