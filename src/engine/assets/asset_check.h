#pragma once

#include <string>
#include <vector>

namespace Velkor {

/// Loads assets of the current stage and gives every fault, each as "file:line: what is wrong": bad syntax, an unknown
/// component, field, token or name, a dangling or missing reference, and what IValidated classes find themselves.
/// `files` are paths under the asset folders, with or without ".yaml"; a folder stands for all that it holds.
std::vector<std::string> CheckAssets(const std::vector<std::string>& files);

/// The same for every YAML file under the asset folders.
std::vector<std::string> CheckAllAssets();

}  // namespace Velkor
