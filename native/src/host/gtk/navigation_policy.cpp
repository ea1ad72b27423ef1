/*
 * Keeps a web view on the application's own pages. The decide-policy handler lets a navigation
 * proceed only when LocalPages permits its URI, refuses every new-window request and leaves other
 * decisions to WebKit, while the create handler returns no view.
 */
#include "host/gtk/navigation_policy.h"

namespace host::gtk {
namespace {

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            // Returning FALSE leaves the decision to WebKit. A null or refused URI is ignored and
            // the signal is marked handled.
            if (uri && static_cast<const LocalPages*>(data)->may_navigate(uri)) return FALSE;
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            webkit_policy_decision_ignore(decision);
            return TRUE;
        default:
            return FALSE;  // responses: WebKit's own choice (show or download)
    }
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

void guard_navigation(WebKitWebView* view, const LocalPages& pages) {
    // The const_cast only fits the gpointer and the handler reads the pages as const; they must
    // outlive the view.
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), const_cast<LocalPages*>(&pages));
    g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
}

}  // namespace host::gtk
