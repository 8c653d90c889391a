/*
 * Turns notification payloads in JSON into domain notifications and checks the class, type and
 * fields that come out. Payloads go through Receive, which hands them to
 * Response::ReadNotification as remote ones. The last test starts from the sending side: it writes
 * an element with Sent and reads that back, so the two directions have to agree on the wire form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/partida/partida_identificavel.h"
#include "quillo/service/model/notification/notification_payload.h"
#include "support/service/only_english.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;
using namespace Domain::Samples;

using Tamsel::Jalvo::Json;

Ref<Domain::BaseNotification> Receive(const Json& data) {
    return Response::ReadNotification(data, Domain::NotificationSource::Remote, true, New<OnlyEnglish>());
}

TEST(NotificationPayload, TheKindPicksTheClass) {
    // The kind travels as text here and as a number in the checks after the loop, so both forms
    // have to be read. 1000 and 1004 share a class, which is why Type is compared as well as the
    // name.
    for (const auto& [kind, name] : {std::pair{1000, "PartidaNotification"},
                                     {1004, "PartidaNotification"},
                                     {1007, "QuilloNotification"},
                                     {1011, "PlayerNotification"},
                                     {2007, "LadderNotification"},
                                     {2005, "LadderAgendadaNotification"}}) {
        const auto notification = Receive(Json::Object({{"Type", std::to_string(kind)}, {"Language", "en"}}));
        EXPECT_EQ(notification->TypeName(), name);
        EXPECT_EQ(static_cast<int>(notification->Type), kind);
    }
    // An unlisted number still gives a notification, of type Unknown, whereas a payload with no
    // Type gives an empty reference instead of an error.
    EXPECT_EQ(Receive(Json::Object({{"Type", 4242}}))->Type, Domain::NotificationType::Unknown);
    EXPECT_FALSE(Receive(Json::Object({{"Title", "Hello"}})));
    EXPECT_THROW(Receive(Json::Object({{"Type", 1001}, {"Language", "EN"}})), ArgumentNullError);
}

TEST(NotificationPayload, WhatTheGameSchedulesIsReadBack) {
    // 2005 is the kind that the test above maps to LadderAgendadaNotification; the Cast below
    // depends on it.
    const Response::LadderAgendadaNotificationElement element{{{"Spring", "It has begun", 2005}, IdOf("ladder")},
                                                              "spring.png"};
    const auto read = Receive(Sent(element)).Cast<Domain::LadderAgendadaNotification>();
    EXPECT_EQ(std::tuple(read->Title, read->Body, read->ImageUrl), std::tuple("Spring", "It has begun", "spring.png"));
    EXPECT_EQ(read->Ladder->PlayerLadderInstance, IdOf("ladder"));
    EXPECT_TRUE(read->NotificationOpened && read->Source == Domain::NotificationSource::Remote);
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
