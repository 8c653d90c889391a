/*
 * Writes the design system's errors to the console, each followed by the advice for its solution
 * type.
 */
#include "tamsel/corvex/design_system/ds_logger.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/errors.h"

namespace Velkor::Tamsel::Corvex {

void DsLogger::DsLogError(std::string_view obj, std::string_view message, SolutionType solutionType) {
    // With SolutionType::None, object A and message B end as "B." on the second line. The advice
    // is built first, so an undefined type throws before anything is logged.
    Console::Error(fmt::format("Corvex Design System: obj '{}' \n{}.{}", obj, message, GetSolution(solutionType)));
}

std::string DsLogger::GetSolution(SolutionType solutionType) {
    switch (solutionType) {
        case SolutionType::None:
            return {};
        case SolutionType::Reimport:
            // These literals join into one string without line breaks.
            return "Solucoes para o problema:"
                   "1. Abra o asset, encontre seus DsLayoutChanger e verifique se ha layouts registrados."
                   "2. Se nao houver, reimporte ou atualize o asset."
                   "3. Se nao resolver, apague o asset e restaure-o pelo controle de versao."
                   "4. Se nao resolver, fale com quem criou o asset: uma mudanca de design pode te-lo quebrado.";
    }
    throw ArgumentOutOfRangeError("solutionType");
}

}  // namespace Velkor::Tamsel::Corvex
