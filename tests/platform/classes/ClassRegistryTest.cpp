/*
 * Tests registering component classes and looking them up by name, with and without an exception
 * for unknown names.
 */
#include "platform/classes/ClassRegistry.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace {

using platform::ComponentClass;
using platform::GetClass;

TEST(ClassRegistry, RegisteringAddsTheClassAndItsAncestorsUpToOneAlreadyKnown)
{
    static const ComponentClass root{"TRegistryRoot", nullptr, {}, {}};
    static const ComponentClass grandparent{"TRegistryGrandparent", &root, {}, {}};
    static const ComponentClass parent{"TRegistryParent", &grandparent, {}, {}};
    static const ComponentClass child{"TRegistryChild", &parent, {}, {}};
    static const ComponentClass otherGrandparent{"TRegistryGrandparent", nullptr, {}, {}};
    // A different class with the grandparent's name is registered first, so the walk up from child
    // stops at that name.
    platform::RegisterClass(otherGrandparent);

    platform::RegisterClass(child);

    EXPECT_EQ(GetClass("TRegistryChild"), &child);
    EXPECT_EQ(GetClass("TRegistryParent"), &parent);
    // The name keeps the class registered first, not the child's real grandparent.
    EXPECT_EQ(GetClass("TRegistryGrandparent"), &otherGrandparent);
    EXPECT_EQ(GetClass("TRegistryRoot"), nullptr) << "the walk stops at the first known ancestor";
}

TEST(ClassRegistry, NamesCompareWithoutCase)
{
    static const ComponentClass mixed{"TMixedCase", nullptr, {}, {}};
    platform::RegisterClass(mixed);
    // GetClass and FindClass both compare names without regard to case.
    EXPECT_EQ(GetClass("tmixedcase"), &mixed);
    EXPECT_EQ(&platform::FindClass("TMIXEDCASE"), &mixed);
}

TEST(ClassRegistry, AnUnknownNameIsNotFound)
{
    EXPECT_EQ(GetClass("TNeverRegistered"), nullptr);
    try {
        platform::FindClass("TNeverRegistered");
        // FindClass must throw for an unknown name, whereas GetClass returns null.
        FAIL();
    } catch (const platform::EClassNotFound& error) {
        EXPECT_EQ(error.message(), "Class TNeverRegistered not found");
    }
}

} // namespace
