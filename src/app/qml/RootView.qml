import QtQuick
import Lexavo
import Lexavo.App

// The window's content: the loading screen, the sign-in screen or the workspace, whichever
// the authentication state calls for, cross-fading when it changes.
Item {
    id: root
    required property ApplicationContext context
    readonly property alias router: router

    RootRouter {
        id: router
        context: root.context
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ScreenSlot {
        objectName: "loadingSlot"
        shown: router.route === RootRouter.Loading
        sourceComponent: LoadingScreen {}
    }
    ScreenSlot {
        objectName: "signInSlot"
        shown: router.route === RootRouter.SignIn
        sourceComponent: LoginView {
            auth: root.context.auth
        }
    }
    ScreenSlot {
        objectName: "workspaceSlot"
        shown: router.route === RootRouter.Workspace
        // Once the workspace has faded out, what it was shown for goes too.
        onItemChanged: if (!item) router.releaseWorkspace()
        sourceComponent: Workspace {
            services: router.workspace
            support: root.context.support
            interfaceLanguage: root.context.interfaceLanguage
            startsSession: root.context.startsSession
        }
    }
}
