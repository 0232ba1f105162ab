/*
 * Exposes the authored session attributes to the type system, the component holding a list of
 * PS4SessionAttribute entries.
 */
#include "platform/consoles/PS4SessionAttributesDefinitions.h"

// PS4SessionAttribute is not registered here; it is a plain struct, reached through
// m_AttributeDefinitions.
static const Registered<PS4SessionAttributesDefinitions> registered;

void PS4SessionAttribute::describe(Type<PS4SessionAttribute>& type)
{
    type.field("m_AttributeName", &PS4SessionAttribute::m_AttributeName)
        .field("m_AttributeType", &PS4SessionAttribute::m_AttributeType)
        .field("m_MaxSizeBytes", &PS4SessionAttribute::m_MaxSizeBytes);
}

void PS4SessionAttributesDefinitions::describe(Type<PS4SessionAttributesDefinitions>& type)
{
    // Only a console build declares session attributes.
    type.unplaced(Unplaced::otherPlatform);
    type.field("m_AttributeDefinitions", &PS4SessionAttributesDefinitions::m_AttributeDefinitions);
}
