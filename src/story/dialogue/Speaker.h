#pragma once

#include "game.h"

// Somebody who can speak: the name, face and voice that all their lines share. An item of content/speakers.
class Speaker : public AssetBase {
public:
    static constexpr std::string_view folder = "speakers";
    static Asset<Speaker> fromContent(const Node& recipe);

    std::string shownName;
    Asset<Texture> face;
    Asset<AudioClip> voice;
};

// One authored line. Whatever it leaves out comes from its speaker.
struct SpokenLine {
    Asset<Speaker> who;
    std::string name;
    std::string text;
    Asset<Texture> avatar;
    // Left out, it is long enough to read the line.
    std::optional<float> timeOnScreen;
    Asset<AudioClip> dialogueSound;
    // Told "finishedDialogue" when the conversation ends.
    Ref<SceneObject> finishTarget;

    float authoredTime() const;
    // None for a line without a sound.
    std::optional<float> audioTime() const;
    // Hands it to the dialogue box, if there is one.
    void say(float time) const;

    static void describe(Type<SpokenLine>& type);

private:
    Asset<AudioClip> sound() const { return dialogueSound || !who ? dialogueSound : who->voice; }
};
