#include "tamsel/plugins/notification/notification.h"

#include "base/strings.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Tamsel::Plugins {

namespace {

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
    return Strings::StableHash(Strings::ToUtf16(Id));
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
