const LANGUAGES = ["English", "Spanish", "Arabic"];

// One entry for each of the languages, in their order.
const TEXTS = {
    badAvatar: [
        "Please choose one of the pictures offered.",
        "Elige una de las imágenes disponibles.",
        "يرجى اختيار إحدى الصور المتاحة.",
    ],
    badName: [
        "That name can't be used. Please choose another.",
        "No se puede usar ese nombre. Elige otro.",
        "لا يمكن استخدام هذا الاسم. يرجى اختيار اسم آخر.",
    ],
    badRequest: [
        "The request could not be understood.",
        "No se pudo entender la solicitud.",
        "تعذّر فهم الطلب.",
    ],
    badSocialToken: [
        "Your sign-in could not be verified. Please try again.",
        "No se pudo verificar tu acceso. Inténtalo de nuevo.",
        "تعذّر التحقق من تسجيل دخولك. حاول مرة أخرى.",
    ],
    done: ["Done.", "Hecho.", "تم."],
    notBuddy: [
        "That player is not one of your buddies.",
        "Ese jugador no está entre tus amigos.",
        "هذا اللاعب ليس من أصدقائك.",
    ],
    notFound: [
        "There is nothing at this address.",
        "No hay nada en esta dirección.",
        "لا يوجد شيء في هذا العنوان.",
    ],
    quickChat: [
        ["Hello!", "Good luck!", "Well played!", "Your turn!", "So close!", "Oops!", "Thanks!", "Good game!"],
        [
            "¡Hola!",
            "¡Buena suerte!",
            "¡Bien jugado!",
            "¡Te toca!",
            "¡Por poco!",
            "¡Uy!",
            "¡Gracias!",
            "¡Buena partida!",
        ],
        ["مرحبًا!", "حظًا موفقًا!", "أحسنت اللعب!", "دورك!", "كانت قريبة!", "أوه!", "شكرًا!", "مباراة رائعة!"],
    ],
    serverError: [
        "Something went wrong. Please try again.",
        "Algo salió mal. Inténtalo de nuevo.",
        "حدث خطأ ما. حاول مرة أخرى.",
    ],
    signInAgain: ["Please sign in again.", "Vuelve a iniciar sesión.", "يرجى تسجيل الدخول من جديد."],
    updateNote: [
        "New features and fixes are waiting for you.",
        "Te esperan novedades y correcciones.",
        "ميزات وإصلاحات جديدة بانتظارك.",
    ],
};

// English, unless the language is one of the others.
export const translate = (key, language) => TEXTS[key][Math.max(LANGUAGES.indexOf(language), 0)];
