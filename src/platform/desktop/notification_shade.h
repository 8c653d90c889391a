#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/desktop/simulated_phone.h"

namespace Velkor::Platform {

/// Where notifications wait, from run to run, to be tapped. While the switch `shade` is on, new ones also show as
/// cards for a few seconds when the game is in front.
class NotificationShade : public StandIn {
public:
    struct Entry {
        /// Tells the stand-ins' entries apart.
        std::string Source;
        std::string Id;
        std::string Title;
        std::string Text;
        std::string Data;
    };

    explicit NotificationShade(SimulatedPhone& phone);

    void Add(const Entry& entry);
    void Remove(const std::string& source, const std::string& id);
    /// Does the work, and saves the shade once, as it ends (`PhoneState::Together`).
    void Together(const std::function<void()>& work);

    /// A script is about to look: add what has come while the game was away.
    Event<> Refreshing;
    /// The game is in the background or closed at this moment, and comes to the front next.
    Event<const Entry&> Tapped;

    void OnFrame() override;

private:
    struct Card {
        Entry Shown;
        Handle<GameObject> Object;
    };

    std::vector<Entry> Entries() const;
    void Save(const std::vector<Entry>& entries);
    void ShowCard(const Entry& entry);
    void TapLatest(const Words& texts);
    void Tap(Entry entry);

    std::vector<Entry> unseen_;
    std::vector<Card> cards_;
    Handle<GameObject> stack_;
};

}  // namespace Velkor::Platform
