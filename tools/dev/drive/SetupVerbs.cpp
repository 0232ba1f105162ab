// Shortcuts that no player has. They prepare what a journey is about, and are never the thing it proves.

#include "dev/Arguments.h"
#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"

namespace dev {
namespace {

// A reference in a value is any of a journey's ways to name an object.
class SelectorReader final : public Reader {
public:
    SceneObject& object(const Node& path) override { return objectNamed(path.text()); }
};

void save(Journey&, Words& words)
{
    // At least one pair is needed, as the first take throws when there is none.
    do {
        const std::string key = words.take();
        const Word value = words.takeWord();
        // Quotes decide the kind: `save level "3"` stores a string, while a bare 3 is left to
        // presetSaveKey.
        if (value.quoted)
            Preferences::setString(key, value.text);
        else
            presetSaveKey(key, value.text);
    } while (!words.empty());
}

// `at TARGET [+ X,Y,Z]`, or `ahead DISTANCE` of the player.
Vec3 takePlace(Words& words)
{
    Vec3 place;
    if (words.accept("ahead"))
        place = objectNamed("player").position() + objectNamed("player").forward() * words.takeNumber();
    else if (words.accept("at"))
        place = Target(words.take()).position();
    else
        throw std::runtime_error("expected `at TARGET` or `ahead DISTANCE`");
    // The offset is added along the world's axes, whichever way the target faces. It works after
    // both forms, and the `+` must be a word of its own.
    return words.accept("+") ? place + toPoint(words.take()) : place;
}

void place(Journey&, Words& words)
{
    SceneObject& object = objectNamed(words.take());
    // Taken out first, wherever it stands, so that only the place is left; with no place the
    // object just turns. Pitch and roll go back to 0. A player turned here already faces the new
    // way when `ahead` is worked out below.
    if (const auto yaw = words.option("turn"))
        object.setEulerAngles({0, *yaw, 0});
    if (!words.empty())
        object.setPosition(takePlace(words));
}

void spawn(Journey&, Words& words)
{
    const Template source = Template::named(words.take());
    // `as` takes everything after it, so it has to come last: a turn or place written behind the
    // name is refused by expectEnd.
    std::optional<Words> name = words.clause("as");
    const Quat turn = Quat::euler(0, words.option("turn").value_or(0), 0);
    // Without a place the copy appears at the template's own position. Its rotation comes from
    // `turn` alone, and is 0 by default.
    SceneObject& copy = instantiate(*source, words.empty() ? source->position() : takePlace(words), turn);
    if (name) {
        copy.setName(name->take());
        name->expectEnd();
    }
}

// Content cannot set a run-time state, so those of plain types are read here.
template <class... Values>
bool setState(const Field& field, const Node& value)
{
    // Stops at the first type that matches, and only then casts the untyped pointer. The comma
    // makes a match count as true even when the value assigned is false or 0.
    return (
        (*field.info.ops->type == typeid(Values) && (*static_cast<Values*>(field.value) = value.as<Values>(), true)) ||
        ...);
}

void set(Journey&, Words& words)
{
    const Field field = Field::take(words);
    // The whole rest of the line is parsed under a key made up for it, so a value may have several
    // words.
    const Node value = Node::parse("value: " + words.takeAll().text(), "the value")["value"];
    SelectorReader reader;
    // A field with a read function goes through the reader, which finds objects by a journey's
    // names for them.
    if (field.info.ops->read)
        field.info.ops->read(field.value, value, reader);
    else if (!setState<bool, int, float, std::string, Vec2, Vec3>(field, value))
        throw std::runtime_error("a state of this type cannot be set");
}

Argument takeArgument(Words& words)
{
    if (words.empty())
        return {};
    if (words.accept("object"))
        return objectNamed(words.take());
    const auto [text, quoted] = words.takeWord();
    const std::vector<float> numbers = toNumbers(text);
    // Asked before the guesses below, so that a quoted "true" or "3" is delivered as text.
    if (quoted)
        return text;
    if (text == "true" || text == "false")
        return text == "true";
    // Whole numbers come before the count of numbers: 3 is sent as an int, 3.5 as a float and
    // `1,2` as a Vec2. Four numbers or more stay text.
    if (int whole = 0; parseNumber(text, whole))
        return whole;
    switch (numbers.size()) {
    case 1:
        return numbers[0];
    case 2:
        return Vec2{numbers[0], numbers[1]};
    case 3:
        return toPoint(text);
    default:
        return text;
    }
}

template <bool (SceneObject::*deliver)(std::string_view, const Argument&)>
void message(Journey&, Words& words)
{
    SceneObject& object = objectNamed(words.take());
    const std::string name = words.take();
    // A message that nobody takes is an error, so a misspelt name cannot pass unnoticed.
    if (!(object.*deliver)(name, takeArgument(words)))
        throw std::runtime_error(fmt::format("nothing on {} answers '{}' with that argument", object.path(), name));
}

const Register<Verb> verbs{
    {"save", save},
    {"forget",
     [](Journey&, Words& words) {
         do {
             Preferences::remove(words.take());
         } while (!words.empty());
     }},
    {"place", place},
    {"spawn", spawn},
    {"set", set},
    {"send", message<&SceneObject::send>},
    {"broadcast", message<&SceneObject::broadcast>},
    {"activate", [](Journey&, Words& words) { objectNamed(words.take()).setActive(true); }},
    {"deactivate", [](Journey&, Words& words) { objectNamed(words.take()).setActive(false); }},
    {"destroy",
     [](Journey&, Words& words) {
         // Acts on all the objects found, and does nothing when there are none, unlike the verbs
         // above that work on a single object.
         for (const Ref<SceneObject>& object : objectsNamed(words.take()))
             object->destroy();
     }},
};

} // namespace
} // namespace dev
