/*
 * Loads one JSON file of texts into a map, then answers the lookups from it. A lookup turns its
 * enum key into a name, builds the resource key from that and, except for lists, leaves it to Find
 * to decide whether there is a text to show.
 */
#include "quillo/service/text/text_service.h"

#include <fmt/format.h>

#include "base/logging.h"
#include "base/strings.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/pellum/streaming_assets_reader.h"
#include "tamsel/strings_fetcher/strings_fetcher_service_code.h"

namespace Velkor::Quillo::Service {

using namespace Tamsel::StringsFetcher;

namespace {

constexpr const char* JsonDirectory = "strings";

/// What the resource keys of a plural text or a list begin with.
template <class Key>
std::string StemOf(Key key) {
    if (key == Key::unknown || !IsDefined(key)) throw KeyNotFoundError("Chave '" + EnumName(key) + "' não encontrada.");
    return EnumName(key);
}

}  // namespace

Task<ServiceResponse<>> TextService::LoadStrings() {
    const std::string language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language->Code;
    // Set before the texts are, so that the plural GetString can count on a resolver once strings_
    // has a value.
    pluralVariationResolver_ = PluralVariationResolverFactory::CreateResolver(language);

    const std::string path = fmt::format("{}/strings_{}.json", JsonDirectory, language);
    const auto file = co_await StreamingAssetsReader->LoadText(StringsFetcherServiceUriCode::Strings(path));
    // A failed load leaves any earlier texts in place, and the caller learns of it from the
    // returned response.
    if (file.Data) strings_ = Tamsel::Jalvo::JalvoConverter().ToObject<TextsByKey>(*file.Data);
    co_return file;
}

std::string TextService::GetString(TextKey key) const {
    const std::string name = EnumName(key);
    const std::string* text = Find(name, name, Blank::IsMissing);
    return text ? *text : name;
}

std::string TextService::GetFormat(TextKey key, const std::vector<FormatArgument>& args) const {
    const std::string name = EnumName(key);
    // Blank::IsText lets a text of only spaces through here, whereas GetString falls back to the
    // name.
    const std::string* text = Find(name, name, Blank::IsText);
    return text ? Strings::FormatList(Culture::Current(), *text, args) : name;
}

std::string TextService::GetString(PluralVariationTextKey key, int value) const {
    const std::string name = StemOf(key);
    if (!strings_) return name;
    // For temp_time_days, a variant named One leads to the resource key "temp_time_days-one".
    const std::string variant = Strings::ToLower(EnumName(pluralVariationResolver_->Resolve(value)));
    const std::string* text = Find(name, name + "-" + variant, Blank::IsMissing);
    return text ? Strings::Format(Culture::Current(), *text, value) : name;
}

std::vector<std::string> TextService::GetList(ListTextKey listKey) const {
    const std::string stem = StemOf(listKey) + "-list";
    std::vector<std::string> texts;
    // Numbering starts at 1 and ends at the first gap: of entries 1, 2 and 4, only the first two
    // are returned.
    while (strings_) {
        const auto next = strings_->find(fmt::format("{}-{}", stem, texts.size() + 1));
        if (next == strings_->end()) break;
        texts.push_back(next->second);
    }
    return texts;
}

// The result points into strings_, so it must not be kept across a LoadStrings. The default for
// `site` is taken where Find is called, so the log gets the position in the Get method.
const std::string* TextService::Find(const std::string& name, const std::string& resourceKey, Blank blank,
                                     std::source_location site) const {
    if (!strings_) return nullptr;
    const auto found = strings_->find(resourceKey);
    if (found == strings_->end()) {
        Log::E(this, KeyNotFoundError("Chave '" + name + "' não encontrada."), {}, site);
        return nullptr;
    }
    const std::string& text = found->second;
    if (blank == Blank::IsMissing ? Strings::IsBlank(text) : text.empty()) {
        Log::I(this, "Chave '" + resourceKey + "' não tem conteúdo.", {}, site);
        return nullptr;
    }
    return &text;
}

}  // namespace Velkor::Quillo::Service
