/*
 * Decides from the running guess count whether a reminder is due: at fixed counts up to 100, then
 * at 150, 200 and so on.
 */
#include "quillo/domain/secret_word/secret_word_tooltip_settings.h"

#include <array>

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Quillo::Domain {

namespace {

constexpr std::array FirstReminders{15, 30, 50, 75, 100};
constexpr int GuessesBetweenLaterReminders = 50;

}  // namespace

FIELD_TABLE(SecretWordTooltipSettings, (), Id, SubmitCounter);

bool SecretWordTooltipSettings::CanShowHintTooltip() const {
    // The last entry must stay the largest. This branch also keeps 0 from counting as a multiple.
    if (SubmitCounter <= FirstReminders.back()) return Lists::Contains(FirstReminders, SubmitCounter);
    return SubmitCounter % GuessesBetweenLaterReminders == 0;
}

}  // namespace Velkor::Quillo::Domain
