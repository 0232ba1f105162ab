#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string>
#include <variant>

namespace engine {

class SceneObject;

// What travels with a message: nothing, or one value.
class Argument {
public:
    enum class Kind { none, flag, whole, number, text, vec2, vec3, color, object };

    Argument() = default;
    Argument(bool flag) : value(flag) {}
    Argument(int whole) : value(whole) {}
    Argument(float number) : value(number) {}
    Argument(std::string text) : value(std::move(text)) {}
    Argument(const char* text) : value(std::string(text)) {}
    Argument(Vec2 point) : value(point) {}
    Argument(Vec3 vector) : value(vector) {}
    Argument(Color color) : value(color) {}
    Argument(Ref<SceneObject> object) : value(object) {}
    Argument(SceneObject& object);
    // A pointer would silently become a flag.
    Argument(const void*) = delete;

    Kind kind() const { return static_cast<Kind>(value.index()); }

    // A method without a parameter takes any message of its name, and a whole number serves as a number.
    bool suits(Kind parameter) const
    {
        return parameter == Kind::none || parameter == kind() || (parameter == Kind::number && kind() == Kind::whole);
    }

    template <class T>
    T as() const
    {
        if constexpr (std::is_same_v<T, float>)
            if (kind() == Kind::whole)
                return static_cast<float>(std::get<int>(value));
        return std::get<T>(value);
    }

private:
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color, Ref<SceneObject>> value;
};

} // namespace engine
