#include "tamsel/plugins/notification/notification.h"

#include <array>
#include <cstdint>

#include "base/strings.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Tamsel::Plugins {

namespace {

constexpr std::uint32_t HashSeed = 5381;
constexpr std::uint32_t HashStep = 33;
constexpr std::uint32_t HashMix = 1566083941;
constexpr const char* ResponseMember = "Response";

}  // namespace

FIELD_TABLE(NotificationResponse, (), Identificador, Record);

Notification::Notification(std::string id, std::string title, std::string body, std::string channel,
                           Ref<NotificationData> data, DateTime fireDate, std::string identificador)
    : Id(std::move(id)),
      Title(std::move(title)),
      Body(std::move(body)),
      Channel(std::move(channel)),
      Data(std::move(data)),
      FireDate(fireDate.ToUniversalTime()),
      Identificador(std::move(identificador)) {
    if (Strings::IsBlank(Id) || Strings::IsBlank(Title)) {
        throw InvalidOperationError("Invalid values for creating notification: Id: " + Id + ", Title: " + Title +
                                    ", Body: " + Body + ", Channel: " + Channel);
    }
    if (!Data) throw ArgumentNullError("data");
}

int Notification::AndroidId() const {
    std::array<std::uint32_t, 2> hashes{HashSeed, HashSeed};
    std::size_t position = 0;
    for (const char16_t unit : Strings::ToUtf16(Id)) {
        std::uint32_t& hash = hashes[position++ % hashes.size()];
        hash = (hash * HashStep) ^ unit;
    }
    return static_cast<int>(hashes[0] + hashes[1] * HashMix);
}

std::string NotificationResponseMapper::ToModel(const NotificationResponse& response) {
    return Jalvo::JalvoConverter().ToJsonString(response);
}

Ref<NotificationResponse> NotificationResponseMapper::ToDomain(std::string_view text) {
    auto response = Jalvo::JalvoConverter().ToObject<Ref<NotificationResponse>>(Jalvo::Json::ParseObject(text));
    if (!response->Record.IsNull() && !response->Record.IsObject()) throw Jalvo::JsonError("Record is not an object.");
    return response;
}

std::string NotificationDataMapper::ToModel(const NotificationData& data) {
    return Jalvo::Json::Object({{ResponseMember, NotificationResponseMapper::ToModel(*data.Response)}}).ToString();
}

Ref<NotificationData> NotificationDataMapper::ToDomain(std::string_view text) {
    const Jalvo::Json data = Jalvo::Json::ParseObject(text);
    const Jalvo::Json* response = NotNull(data.Find(ResponseMember), ResponseMember);
    return New<NotificationData>(NotificationResponseMapper::ToDomain(response->AsString()));
}

}  // namespace Velkor::Tamsel::Plugins
