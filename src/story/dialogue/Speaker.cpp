/*
 * Builds speakers from content and turns an authored line into a call to the dialogue box. A
 * line's own name, face and sound win over its speaker's. The caller picks the time, for which
 * authoredTime() and audioTime() offer two measures, and passes it to say().
 */
#include "story/dialogue/Speaker.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "story/dialogue/npcDialogue.h"

namespace {

const RegisteredAsset<Speaker> registered;

constexpr float timeToLookUp = 1.6f;
constexpr float readingTimePerLetter = 0.055f;
constexpr float pauseAfterAudio = 0.5f;

} // namespace

Asset<Speaker> Speaker::fromContent(const Node& recipe)
{
    recipe.allowKeys({"name", "face", "voice"});
    const auto speaker = Asset<Speaker>::make();
    speaker->shownName = recipe.require("name").text();
    speaker->face = Asset<Texture>::from(recipe.require("face"));
    speaker->voice = Asset<AudioClip>::from(recipe["voice"]);
    return speaker;
}

void SpokenLine::describe(Type<SpokenLine>& type)
{
    type.field("who", &SpokenLine::who)
        .field("name", &SpokenLine::name)
        .field("text", &SpokenLine::text)
        .field("avatar", &SpokenLine::avatar)
        .field("timeOnScreen", &SpokenLine::timeOnScreen)
        .field("dialogueSound", &SpokenLine::dialogueSound)
        .field("finishTarget", &SpokenLine::finishTarget);
}

float SpokenLine::authoredTime() const
{
    // A text of 20 bytes without a time of its own stays 1.6 + 20 * 0.055 = 2.7 seconds. The size
    // counts bytes, so a letter outside ASCII adds more than one share.
    return timeOnScreen.value_or(timeToLookUp + readingTimePerLetter * static_cast<float>(text.size()));
}

std::optional<float> SpokenLine::audioTime() const
{
    if (!sound())
        return std::nullopt;
    // A clip of 3 seconds gives 3.5.
    return sound()->length() + pauseAfterAudio;
}

void SpokenLine::say(float time) const
{
    const Ref<npcDialogue> box = npcDialogue::dialogue;
    if (!box)
        return;
    // A line may have no speaker at all; its own face is then used, even if it is none.
    const Asset<Texture>& face = avatar || !who ? avatar : who->face;
    const std::string& speaker = !name.empty() || !who ? name : who->shownName;
    if (finishTarget)
        box->showDialogueWithFinishCheck(face, speaker, text, time, sound(), finishTarget);
    else
        box->showDialogue(face, speaker, text, time, sound());
}
