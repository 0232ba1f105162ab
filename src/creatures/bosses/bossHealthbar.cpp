/*
 * Shows health as a bar that follows its target smoothly. The health messages store the new level
 * and colour at once, and update moves the visible width and colour toward them frame by frame.
 * getTotalHealth must come before updateHealth, because levels are clamped to the total, which
 * starts at 0.
 */
#include "creatures/bosses/bossHealthbar.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"

namespace {

const Registered<bossHealthbar> registered;

constexpr float fullWidth = 180;
constexpr float glideRate = 10;
constexpr float letterTime = 0.02f;

} // namespace

void bossHealthbar::describe(Type<bossHealthbar>& type)
{
    type.field("barImage", &bossHealthbar::barImage)
        .field("bossTitle", &bossHealthbar::bossTitle)
        .field("bar", &bossHealthbar::bar)
        .field("barColor", &bossHealthbar::barColor)
        .field("hurtColor", &bossHealthbar::hurtColor)
        .state("totalHealth", &bossHealthbar::totalHealth)
        .state("currentHealth", &bossHealthbar::currentHealth)
        .message("getTotalHealth", &bossHealthbar::getTotalHealth)
        .message("updateHealth", &bossHealthbar::updateHealth)
        .message("getBossName", &bossHealthbar::getBossName);
}

void bossHealthbar::getTotalHealth(float amount)
{
    // std::clamp in updateHealth needs an upper bound that is not below 0.
    totalHealth = std::max(amount, 0.f);
    updateHealth(totalHealth);
}

void bossHealthbar::updateHealth(float amount)
{
    currentHealth = std::clamp(amount, 0.f, totalHealth);
    barImage->color = hurtColor;
}

void bossHealthbar::getBossName(const std::string& given)
{
    name = given;
    start(typeName(bossTitle, name));
}

void bossHealthbar::onEnable()
{
    if (bossTitle && !name.empty())
        bossTitle->setText(name);
}

void bossHealthbar::update()
{
    const float glide = glideRate * Time::delta();
    // 15 of 20 gives 180 * 15 / 20 = 135. A total of 0 gives an empty bar instead of a division by
    // zero.
    const float width = totalHealth > 0 ? fullWidth * currentHealth / totalHealth : 0;
    barImage->color = lerp(barImage->color, barColor, glide);
    bar->setSize(lerp(bar->size(), Vec2{width, bar->size().y}, glide));
}

Routine bossHealthbar::typeName(Ref<Text> text, std::string name)
{
    // Counts from 1, so an empty name writes nothing. The ten characters of "Junk Beast" take
    // about 0.2 s.
    for (std::size_t letters = 1; letters <= name.size(); ++letters) {
        if (text)
            text->setText(name.substr(0, letters));
        co_await seconds(letterTime);
    }
}
