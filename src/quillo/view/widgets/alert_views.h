#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class SparklesView;

/// The picture of the connection-error alert.
class ConnectionErrorAlertView : public Component {
    REFLECTED(ConnectionErrorAlertView);

public:
    void SetErrorIcon(bool isInternetError);

private:
    Ref<Sprite> ConnectionImage_;
    Ref<Sprite> BackendImage_;
    Handle<Image> ErrorIcon_;
};

/// The sparkles of the alert that offers coins.
class NoCoinsAlertView : public Component {
    REFLECTED(NoCoinsAlertView);

public:
    void Setup();

private:
    Handle<SparklesView> Sparkles_;
};

/// Shows which product a pending purchase is for.
class PendingPurchaseAlertView : public Component {
    REFLECTED(PendingPurchaseAlertView);

public:
    NESTED_ENUM(Product, CoinsPack1 = 0, CoinsPack2, CoinsPack3, CoinsPack4, CoinsPack5, CoinsPack6, GemsPack1,
                GemsPack2, GemsPack3, GemsPack4, GemsPack5, GemsPack6, NoAds, InfiniteLives);

    void Setup(Product product);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> LayoutChanger_;
};

}  // namespace Velkor::Quillo::View
