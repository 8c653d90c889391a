/*
 * Passes the attribution service's callbacks on to two listeners: conversion and app-open results
 * go to the first, link results to the second. Each callback tests its listener first, so what
 * comes before `Init`, or after the listeners were cleared, is dropped. Nothing is stored here;
 * keeping early results is left to the listener.
 */
#include "tamsel/plugins/attribution/attribution_callbacks_receiver.h"

namespace Velkor::Tamsel::Plugins {

// Returns the component itself, so that a caller can create, initialise and store it in one
// expression. Another call replaces both listeners, and nulls detach them.
Handle<AttributionCallbacksReceiver> AttributionCallbacksReceiver::Init(
    Weak<IAttributionConversionDataListener> conversionDataListener,
    Weak<IAttributionUserInviteListener> userInviteLinkGenerationListener) {
    ConversionDataListener_ = std::move(conversionDataListener);
    UserInviteLinkGenerationListener_ = std::move(userInviteLinkGenerationListener);
    return this;
}

void AttributionCallbacksReceiver::onConversionDataSuccess(const std::string& conversionData) {
    if (ConversionDataListener_) ConversionDataListener_->OnConversionDataSuccess(conversionData);
}

void AttributionCallbacksReceiver::onConversionDataFail(const std::string& error) {
    if (ConversionDataListener_) ConversionDataListener_->OnConversionDataFail(error);
}

void AttributionCallbacksReceiver::onAppOpenAttribution(const std::string& attributionData) {
    if (ConversionDataListener_) ConversionDataListener_->OnAppOpenAttribution(attributionData);
}

void AttributionCallbacksReceiver::onAppOpenAttributionFailure(const std::string& error) {
    if (ConversionDataListener_) ConversionDataListener_->OnAppOpenAttributionFailure(error);
}

void AttributionCallbacksReceiver::onInviteLinkGenerated(const std::string& link) {
    if (UserInviteLinkGenerationListener_) UserInviteLinkGenerationListener_->OnInviteLinkGenerated(link);
}

void AttributionCallbacksReceiver::onInviteLinkGeneratedFailure(const std::string& error) {
    if (UserInviteLinkGenerationListener_) UserInviteLinkGenerationListener_->OnInviteLinkGeneratedFailure(error);
}

void AttributionCallbacksReceiver::onOpenStoreLinkGenerated(const std::string& link) {
    if (UserInviteLinkGenerationListener_) UserInviteLinkGenerationListener_->OnOpenStoreLinkGenerated(link);
}

}  // namespace Velkor::Tamsel::Plugins
