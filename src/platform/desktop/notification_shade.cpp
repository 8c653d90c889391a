/*
 * Keeps notifications in the phone's saved state and shows new ones as cards. Add saves an entry
 * and queues it in unseen_, and OnFrame turns the queue into cards; Remove takes an entry out of
 * the saved list, the queue and the screen. Taps from a card or from the script command meet in
 * Tap, which removes the entry before it raises Tapped.
 */
#include "platform/desktop/notification_shade.h"

#include "base/lists.h"
#include "base/strings.h"
#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/text/text_label.h"

namespace Velkor::Platform {

namespace {

constexpr std::size_t MostEntries = 50;
// Limits both the queue of new entries and the cards on screen at one time.
constexpr int MostCards = 2;
constexpr float CardSeconds = 8;
constexpr const char* StateName = "shade";
constexpr const char* EntriesKey = "entries";

template <class T>
void KeepLatest(std::vector<T>& list, std::size_t count) {
    // Drops from the front, where the oldest are: 52 entries with a count of 50 lose the first
    // two.
    if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

}  // namespace

NotificationShade::NotificationShade(SimulatedPhone& phone) : StandIn(phone) {
    phone.AddSwitch("shade", phone.IsInteractive() ? Words{"on", "off"} : Words{"off", "on"});
    phone.AddCommand({"notification tap", "[TEXT...]", "open the game by the latest notification with these texts",
                      Bind(this, &NotificationShade::TapLatest)});
}

void NotificationShade::Add(const Entry& entry) {
    // An entry with the same source and id is replaced, not doubled. The new one goes to the end,
    // so an update counts as the latest.
    Remove(entry.Source, entry.Id);
    std::vector<Entry> entries = Entries();
    entries.push_back(entry);
    KeepLatest(entries, MostEntries);
    Save(entries);
    Phone->Record().Add("notification", "shown", {{"title", entry.Title}, {"text", entry.Text}});
    // No card is made here. If three entries come between two frames, only the last two are still
    // queued when OnFrame runs.
    unseen_.push_back(entry);
    KeepLatest(unseen_, MostCards);
}

void NotificationShade::Remove(const std::string& source, const std::string& id) {
    const auto matches = [&](const Entry& entry) { return entry.Source == source && entry.Id == id; };
    std::vector<Entry> entries = Entries();
    // Without a match the saved list is not written again.
    if (std::erase_if(entries, matches) > 0) Save(entries);
    std::erase_if(unseen_, matches);
    for (const Card& card : cards_) {
        // The card's record stays in cards_ until the next OnFrame sweeps it out.
        if (matches(card.Shown)) Destroy(card.Object);
    }
}

void NotificationShade::Together(const std::function<void()>& work) {
    Phone->State(StateName).Together(work);
}

void NotificationShade::OnFrame() {
    // Cards vanish by a tap, a dismissal or their timer, so those gone are cleared first to make
    // room for the new ones.
    std::erase_if(cards_, [](const Card& card) { return !card.Object; });
    // The queue is emptied whatever happens next: an entry that finds the switch off or no room
    // never gets a card later, but stays in the saved list.
    for (const Entry& entry : std::exchange(unseen_, {})) {
        if (Phone->Switch("shade") == "on" && Lists::Count(cards_) < MostCards) ShowCard(entry);
    }
}

void NotificationShade::ShowCard(const Entry& entry) {
    // Made with the first card and shared by the later ones.
    if (!stack_) stack_ = PhoneScreen::Show("phone/notifications", PhoneLayer::Notifications);
    const Handle<Button> card = Instantiate<Button>("phone/notification", stack_);
    card->FindChild("Title")->GetComponent<TextLabel>()->SetPlainText(entry.Title);
    card->FindChild("Text")->GetComponent<TextLabel>()->SetPlainText(entry.Text);
    card->OnClick.Add(Bind(this, [this, entry] { Tap(entry); }));
    card->FindChild("Dismiss")->GetComponent<Button>()->OnClick.Add(
        Bind(this, [this, entry] { Remove(entry.Source, entry.Id); }));
    // The timer takes away only the card; the entry stays saved and can still be tapped by the
    // command.
    card->CallAfter(CardSeconds, [card] { Destroy(card); });
    cards_.push_back({entry, card->GetObject()});
}

void NotificationShade::TapLatest(const Words& texts) {
    // Must come before Entries is read, so that what the listeners add can be matched.
    Refreshing.Invoke();
    const std::vector<Entry> matches = Lists::Where(Entries(), [&](const Entry& entry) {
        // Each text may be found in the title or in the body, in any case. Without texts every
        // entry matches, and the latest is tapped.
        const std::string shown = entry.Title + "\n" + entry.Text;
        return Lists::All(texts, [&](const std::string& text) { return Strings::ContainsIgnoreCase(shown, text); });
    });
    if (matches.empty()) throw InvalidOperationError("the phone shows no such notification");
    Tap(matches.back());
}

// Takes a copy, because Remove destroys the card whose click handler holds the entry it was called
// with.
void NotificationShade::Tap(Entry entry) {
    Remove(entry.Source, entry.Id);
    Phone->Record().Add("notification", "tapped", {{"title", entry.Title}});
    // With the game closed there is nothing to interrupt, so the listeners are called at once;
    // otherwise they run from within the interruption.
    if (!Phone->IsAppRunning()) return Tapped.Invoke(entry);
    Phone->Interrupt(Bind(this, [this, entry] { Tapped.Invoke(entry); }));
}

std::vector<NotificationShade::Entry> NotificationShade::Entries() const {
    // The column names must agree with those in Save, also for rows that an earlier run has left.
    return Lists::Select(Phone->State(StateName).Rows(EntriesKey), [](const TextMap& row) {
        return Entry{row.At("Source"), row.At("Id"), row.At("Title"), row.At("Text"), row.At("Data")};
    });
}

void NotificationShade::Save(const std::vector<Entry>& entries) {
    Phone->State(StateName).SetRows(EntriesKey, Lists::Select(entries, [](const Entry& entry) {
                                        return TextMap{{"Source", entry.Source},
                                                       {"Id", entry.Id},
                                                       {"Title", entry.Title},
                                                       {"Text", entry.Text},
                                                       {"Data", entry.Data}};
                                    }));
}

}  // namespace Velkor::Platform
