/*
 * Builds the list recursively from the root ancestor down, so each parent's properties come before
 * the class's own.
 */
#include "ComponentClass.h"

namespace platform {

std::vector<const TPublishedProperty*> ComponentClass::AllPublished() const
{
    std::vector<const TPublishedProperty*> all = ClassParent ? ClassParent->AllPublished()
                                                             : std::vector<const TPublishedProperty*>{};
    for (const TPublishedProperty& property : Published)
        all.push_back(&property);
    return all;
}

} // namespace platform
