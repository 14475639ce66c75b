/*
 * Picks between the two messages on each enable; without any client the device counts as having no
 * network.
 */
#include "online/views/failed_to_load_view.h"

namespace ly {

void FailedToLoadView::OnEnable() {
    IWebClient* client = webClient ? webClient : WebClient::Shared();
    bool reachable = client && client->IsNetworkReachable();
    if (noInternetView) noInternetView->SetActive(!reachable);
    if (serverFailedView) serverFailedView->SetActive(reachable);
}

}  // namespace ly
