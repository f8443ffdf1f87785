const LANGUAGES = ["English", "Spanish", "Arabic"];

// One entry for each of the languages, in their order.
const TEXTS = {
    alreadyAsked: [
        "You have already asked this player.",
        "Ya le has enviado una solicitud.",
        "سبق أن أرسلت طلبًا إلى هذا اللاعب.",
    ],
    alreadyBuddies: ["You are buddies already.", "Ya sois amigos.", "أنتما صديقان بالفعل."],
    badAvatar: [
        "Please choose one of the pictures offered.",
        "Elige una de las imágenes disponibles.",
        "يرجى اختيار إحدى الصور المتاحة.",
    ],
    badMove: ["That move is not allowed.", "Ese movimiento no está permitido.", "هذه الحركة غير مسموح بها."],
    badName: [
        "That name can't be used. Please choose another.",
        "No se puede usar ese nombre. Elige otro.",
        "لا يمكن استخدام هذا الاسم. يرجى اختيار اسم آخر.",
    ],
    badReceipt: [
        "Your purchase could not be verified.",
        "No se pudo verificar tu compra.",
        "تعذّر التحقق من عملية الشراء.",
    ],
    badRequest: [
        "The request could not be understood.",
        "No se pudo entender la solicitud.",
        "تعذّر فهم الطلب.",
    ],
    badRoomCode: [
        "No room is waiting under that code.",
        "No hay ninguna sala en espera con ese código.",
        "لا توجد غرفة انتظار بهذا الرمز.",
    ],
    badSocialToken: [
        "Your sign-in could not be verified. Please try again.",
        "No se pudo verificar tu acceso. Inténtalo de nuevo.",
        "تعذّر التحقق من تسجيل دخولك. حاول مرة أخرى.",
    ],
    done: ["Done.", "Hecho.", "تم."],
    // These two follow a player's name.
    invitesYou: ["invites you to a match.", "te invita a una partida.", "يدعوك إلى مباراة."],
    isOnline: ["is online!", "está en línea.", "متصل الآن!"],
    notAdmin: [
        "Only the host can start the match.",
        "Solo el anfitrión puede empezar la partida.",
        "المضيف وحده يمكنه بدء المباراة.",
    ],
    notAsked: [
        "That player has not asked to be your buddy.",
        "Ese jugador no te ha enviado ninguna solicitud.",
        "لم يطلب هذا اللاعب صداقتك.",
    ],
    notAtTable: [
        "That player is not in your room.",
        "Ese jugador no está en tu sala.",
        "هذا اللاعب ليس في غرفتك.",
    ],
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
    notInRoom: ["You are not in a room.", "No estás en ninguna sala.", "أنت لست في غرفة."],
    notStarted: ["The match has not started yet.", "La partida aún no ha empezado.", "لم تبدأ المباراة بعد."],
    notYourRoll: ["You can't roll now.", "Ahora no puedes tirar.", "لا يمكنك رمي النرد الآن."],
    noUndosLeft: [
        "You have no undos left.",
        "Ya no puedes deshacer más tiradas.",
        "لم تتبقَّ لديك محاولات تراجع.",
    ],
    noVideosLeft: [
        "You have collected all of today's rewards.",
        "Ya has recogido todos los premios de hoy.",
        "لقد جمعت كل مكافآت اليوم.",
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
    roomFull: ["That room is full.", "Esa sala está llena.", "هذه الغرفة ممتلئة."],
    serverError: [
        "Something went wrong. Please try again.",
        "Algo salió mal. Inténtalo de nuevo.",
        "حدث خطأ ما. حاول مرة أخرى.",
    ],
    signInAgain: ["Please sign in again.", "Vuelve a iniciar sesión.", "يرجى تسجيل الدخول من جديد."],
    skinLocked: [
        "You have not unlocked these dice yet.",
        "Aún no has desbloqueado estos dados.",
        "لم تفتح هذا النرد بعد.",
    ],
    skinOwned: ["These dice are already yours.", "Estos dados ya son tuyos.", "هذا النرد ملكك بالفعل."],
    // Shown after the skin's title.
    skinUnlocked: ["is now in your collection!", "ya está en tu colección.", "أصبح الآن ضمن مجموعتك!"],
    tooFewCoins: [
        "You don't have enough coins for this room.",
        "No tienes monedas suficientes para esta sala.",
        "ليس لديك عملات كافية لهذه الغرفة.",
    ],
    tooFewDiamonds: [
        "You don't have enough diamonds.",
        "No tienes diamantes suficientes.",
        "ليس لديك ألماس كافٍ.",
    ],
    tooFewPlayers: [
        "A match needs at least two players.",
        "Hacen falta al menos dos jugadores.",
        "تحتاج المباراة إلى لاعبَين على الأقل.",
    ],
    updateNote: [
        "New features and fixes are waiting for you.",
        "Te esperan novedades y correcciones.",
        "ميزات وإصلاحات جديدة بانتظارك.",
    ],
};

// English, unless the language is one of the others.
export const inLanguage = (texts, language) => texts[Math.max(LANGUAGES.indexOf(language), 0)];

export const translate = (key, language) => inLanguage(TEXTS[key], language);

// For a socket, which has no language of its own.
export const textForAccount = (account, key) => translate(key, account.preferences.sLanguage);
