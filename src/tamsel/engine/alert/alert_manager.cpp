/*
 * Makes each alert by copying a canvas template under the manager and then the alert's own
 * template under that canvas. Init must run before templates are registered or alerts created, as
 * it makes the template map and both canvas templates. Scene managers use the application
 * manager's map, so a template registered with either is found by both. The manager keeps handles
 * to its alerts to tell whether one is showing.
 */
#include "tamsel/engine/alert/alert_manager.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "tamsel/util/canvas_extension.h"

namespace Velkor::Tamsel::Engine {
namespace {

// Alerts from CreateAboveAll get order 60 and so lie over those from Create, at 30, whichever was
// made first.
constexpr int NormalSortingOrder = 30;
constexpr int HighSortingOrder = 60;

}  // namespace

FIELD_TABLE(AlertManager, (Component));

void AlertManager::Init(const Handle<BackManager>& backManager, const Weak<Core::IServiceProvider>& serviceProvider,
                        const Weak<Core::IManagerProvider>& managerProvider, const Handle<Camera>& mainCamera,
                        int canvasWidth, int canvasHeight) {
    SetName("AlertManager");
    BackManager_ = backManager;
    ServiceProvider_ = serviceProvider;
    ManagerProvider_ = managerProvider;
    AlertControllers_ = New<Core::TypeMap>();
    // The size has to be set before the canvas templates are made, since CreateCanvasTemplate
    // reads it.
    CanvasWidth_ = canvasWidth;
    CanvasHeight_ = canvasHeight;
    CanvasHigh_ = CreateCanvasTemplate("CanvasHigh", mainCamera, HighSortingOrder);
    CanvasNormal_ = CreateCanvasTemplate("CanvasNormal", mainCamera, NormalSortingOrder);
}

void AlertManager::Init(const Handle<BackManager>& backManager, const Handle<Camera>& mainCamera,
                        const AlertManager& main) {
    Init(backManager, main.ServiceProvider_, main.ManagerProvider_, mainCamera, main.CanvasWidth_, main.CanvasHeight_);
    // Replaces the empty map that the other Init has just made. `main` must be set up already, or
    // there is no map to share.
    AlertControllers_ = main.AlertControllers_;
}

Handle<Canvas> AlertManager::CreateCanvasTemplate(std::string name, const Handle<Camera>& camera, int sortingOrder) {
    const Handle<Canvas> canvas =
        Util::CanvasExtension::CreateCanvas(std::move(name), this, camera, CanvasWidth_, CanvasHeight_);
    canvas->SetSortingOrder(sortingOrder);
    // Only copies are meant to be seen, so the template itself stays off.
    canvas->SetActive(false);
    return canvas;
}

void AlertManager::RegisterAlertControllerTemplate(const Handle<BaseAlertController>& alertTemplate) {
    // The key is the runtime class, which has to equal the T given to Create; a base class of it
    // finds nothing.
    const BaseAlertController& alert = *alertTemplate;
    AlertControllers_->Add(typeid(alert), alertTemplate.Lock());
}

Ref<BaseAlertController> AlertManager::CreateAlert(const std::type_info& type, const Handle<Canvas>& canvasTemplate,
                                                   BaseAlertController::BackCallback backCallback) {
    // A screen that kept its manager and has closed since, or is closing now, has nowhere to show an alert. A wait
    // that its closing cancels can end in the same call and ask for one.
    if (IsDestroyed() || IsBeingDestroyed()) throw CancelledError();
    const Handle<BaseAlertController> alertTemplate = AlertControllers_->At(type).Cast<BaseAlertController>();
    const Handle<Canvas> canvas = Instantiate(canvasTemplate, this);
    const Handle<BaseAlertController> alert = Instantiate(alertTemplate, canvas);
    alert->Init(BackManager_, ServiceProvider_, ManagerProvider_, canvas, std::move(backCallback));
    // Handles of destroyed alerts turn empty and are dropped here, so the list does not grow with
    // every alert ever made.
    std::erase_if(Alerts_, [](const Handle<BaseAlertController>& made) { return !made; });
    Alerts_.push_back(alert);
    return alert.Lock();
}

bool AlertManager::IsShowingAlert() const {
    return std::ranges::any_of(Alerts_, [](const Handle<BaseAlertController>& alert) {
        // The list can still hold empty handles until the next alert is made, hence the first
        // test. An alert that is hiding no longer counts, even while its canvas is active.
        return alert && !alert->Hidden() && alert->GetCanvas() && alert->GetCanvas()->IsActiveInHierarchy();
    });
}

}  // namespace Velkor::Tamsel::Engine
