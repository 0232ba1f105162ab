#pragma once

#include "foundation/singletons/ComponentSingletonPersistent.h"

enum class PS4SessionAttributeType { INT, STRING };

// The names give the limit in bytes; the values are the platform's.
enum class PS4SessionAttributeMaxSize {
    MAX_SIZE_12 = 2,
    MAX_SIZE_28 = 4,
    MAX_SIZE_60 = 8,
    MAX_SIZE_124 = 16,
    MAX_SIZE_252 = 32
};

struct PS4SessionAttribute {
    std::string m_AttributeName;
    PS4SessionAttributeType m_AttributeType = PS4SessionAttributeType::INT;
    PS4SessionAttributeMaxSize m_MaxSizeBytes = PS4SessionAttributeMaxSize::MAX_SIZE_12;

    static void describe(Type<PS4SessionAttribute>& type);
};

// The authored session attributes that a PlayStation 4 module declares.
class PS4SessionAttributesDefinitions : public ComponentSingletonPersistent<PS4SessionAttributesDefinitions> {
public:
    const std::vector<PS4SessionAttribute>& AttributeDefinitions() const { return m_AttributeDefinitions; }

    static void describe(Type<PS4SessionAttributesDefinitions>& type);

private:
    std::vector<PS4SessionAttribute> m_AttributeDefinitions;
};
