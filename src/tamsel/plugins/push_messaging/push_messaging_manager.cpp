/*
 * Fetches the device's push token and passes pushed messages on to listeners, once the cloud
 * platform is ready. The constructor registers for the platform's start and take-down, and the
 * reported status decides whether the service is used. Messages are received only when there is
 * both an initialized platform and a listener, in whichever order they come. Each message's data
 * is rebuilt as JSON and read by the mapper that local notifications use.
 */
#include "tamsel/plugins/push_messaging/push_messaging_manager.h"

#include "base/format.h"
#include "base/logging.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {

PushMessagingManager::PushMessagingManager(const Ref<ICloudPlatformManager>& cloudPlatform)
    : Service_(Platform::Get<Platform::IPushMessaging>()) {
    cloudPlatform->AddInitializeListener(Bind(this, &PushMessagingManager::OnPlatformInitialized));
    cloudPlatform->AddTakeDownListener(Bind(this, &PushMessagingManager::OnPlatformTakeDown));
}

PushMessagingManager::~PushMessagingManager() {
    OnPlatformTakeDown();
}

Task<std::string> PushMessagingManager::GetToken() {
    if (!Initialized_) throw InvalidOperationError("not initialized");
    if (Status_ != CloudPlatformStatus::Initialized) co_return "";
    // Only the first call adds the handler, and it does so before asking for the token, so a token
    // announced meanwhile is not missed.
    if (!std::exchange(TokenRequested_, true)) {
        Service_->TokenReceived.Add(Bind(this, &PushMessagingManager::OnTokenReceived));
    }
    // A token already held is returned without asking the service. A blank one is asked for again
    // on each call.
    if (!Strings::IsBlank(Token_)) co_return Token_;
    try {
        Token_ = co_await Service_->GetToken();
        co_return Token_;
    } catch (const CancelledError&) {
        // Cancellation has to reach the caller, so this handler stands before the general one,
        // which turns failures into an empty token.
        throw;
    } catch (const std::exception& error) {
        Log::I(this, Strings::Format("Erro (excecao tratada) ao chamar '{0}.{1}()': {2}", Service_->TypeName(),
                                     "GetToken", error.what()));
        co_return "";
    }
}

void PushMessagingManager::AddMessageReceivedListener(const Weak<INotificationReceivedListener>& listener) {
    MessageReceivedListeners_.push_back(listener);
    TryStartReceiving();
}

void PushMessagingManager::OnPlatformInitialized(CloudPlatformStatus status) {
    Status_ = status;
    Initialized_ = true;
    TryStartReceiving();
}

// Also run by the destructor, so that the service keeps no handler bound to a destroyed manager.
// The two flags tell which handlers were added.
void PushMessagingManager::OnPlatformTakeDown() {
    if (TokenRequested_) Service_->TokenReceived.Remove(Bind(this, &PushMessagingManager::OnTokenReceived));
    if (ReceivingMessages_) Service_->MessageReceived.Remove(Bind(this, &PushMessagingManager::OnMessageReceived));
}

void PushMessagingManager::TryStartReceiving() {
    // Called after a listener is added and after the status is reported; whichever completes the
    // conditions starts reception. The flag keeps the handler from being added twice.
    if (ReceivingMessages_ || MessageReceivedListeners_.empty() || Status_ != CloudPlatformStatus::Initialized) return;
    ReceivingMessages_ = true;
    Service_->MessageReceived.Add(Bind(this, &PushMessagingManager::OnMessageReceived));
}

void PushMessagingManager::OnMessageReceived(const Platform::PushMessage& message) {
    Log::I(this, message.Id);
    if (message.Data.Contains("data")) return;
    const Ref<NotificationData> data = ReadData(message);
    if (!data) return;
    // A copy is looped over, so listeners may be added during a call; a new one hears only later
    // messages.
    for (const Weak<INotificationReceivedListener>& listener : std::vector(MessageReceivedListeners_)) {
        if (listener) listener->OnNotificationReceived({message.Id, data, message.Opened});
    }
}

Ref<NotificationData> PushMessagingManager::ReadData(const Platform::PushMessage& message) const {
    Jalvo::Json texts = Jalvo::Json::Object();
    // The mapper reads JSON text, so the pairs are packed into one object: key "k" with text "v"
    // becomes {"k":"v"}.
    for (const auto& [key, text] : message.Data) texts.Set(key, text);
    try {
        return NotificationDataMapper::ToDomain(texts.ToString());
    } catch (const Error& error) {
        Log::I(this, "Data da notificao via cloudplatform nao eh um json");
        Log::E(this, error);
        return nullptr;
    }
}

}  // namespace Velkor::Tamsel::Plugins
