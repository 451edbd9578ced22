#pragma once

#include "core/json/json_data.h"
#include "online/social/facebook.h"

/// The social network client's web traffic: Graph API requests and picture downloads.
namespace ks::graph {

/// Starts once the kind's permissions are held. Without a form it is a GET.
void Request(std::string path, std::optional<engine::WebForm> form, Facebook::Permissions kind,
             Facebook::ResultCallback callback);

/// A plain GET that carries no token.
void Download(const std::string& url, Facebook::ResultCallback callback);

/// Starts what waits and delivers what has finished, in the order of asking.
void Update();

/// A reply's "data", or the whole reply without one. Nothing for garbage, or for an error, which is logged.
std::optional<JsonData> GetJSONData(const std::string& reply);

}  // namespace ks::graph
