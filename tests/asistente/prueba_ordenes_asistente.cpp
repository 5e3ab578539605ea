// Las órdenes del asistente de sintonía en guiones corridos por el programa
// de verdad: la verificación nunca propone una sintonía que su propia
// simulación encuentra peor que la actual; identificar y verificar en medio
// de una corrida no la cambian; "aplicar" teclea lo que imprime; y los
// tramos sin un escalón usable se rechazan con su motivo y el código 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"
#include "tests/asistente/escalon_nivel.h"

namespace {

using prueba::Correr_guion;
using prueba::Lineas;

using prueba_asistente::Escalon_nivel;

// El mismo tanque más grande (el doble de diámetro) con una válvula rápida.
constexpr const char* Escalon_tanque_grande =
    "ventana nivel\n"
    "escribir Diametro_tanque \"6.00\"\n"
    "escribir Tiempo_de_reaccion \"5.00\"\n"
    "escribir Limite_tiempo \"5000\"\n"
    "escribir OP_controlador \"30\"\n"
    "clic RESET\nclic RUN\n"
    "esperar 600000\n"
    "escribir OP_controlador \"50\"\n"
    "esperar 910000\n";

// El esclavo de caudal de la ventana de pH en manual, a 1 ms por tic: OP de
// 40 a 60 % a los 301 s.
constexpr const char* Escalon_flujo =
    "clic PAUSA\nventana ph\nescribir Text2 \"1\"\nclic Command1\n"
    "clic Opcion_manual_esclavo\n"
    "escribir OP_controlador_esclavo \"40\"\n"
    "esperar 300\n"
    "escribir OP_controlador_esclavo \"60\"\n"
    "esperar 600\n";

// "clave=valor" de una línea de salida, por clave.
std::map<std::string, std::string> Claves(const std::string& linea) {
    std::map<std::string, std::string> m;
    std::size_t i = 0;
    while (i < linea.size()) {
        std::size_t fin = linea.find(' ', i);
        if (fin == std::string::npos) fin = linea.size();
        const std::string palabra = linea.substr(i, fin - i);
        const std::size_t igual = palabra.find('=');
        if (igual != std::string::npos) m[palabra.substr(0, igual)] = palabra.substr(igual + 1);
        i = fin + 1;
    }
    return m;
}

bool Empieza(const std::string& linea, const std::string& con) { return linea.rfind(con, 0) == 0; }

// Las líneas de la salida que empiezan con el prefijo.
std::vector<std::string> Con_prefijo(const std::string& salida, const std::string& prefijo) {
    std::vector<std::string> r;
    for (const std::string& l : Lineas(salida))
        if (Empieza(l, prefijo)) r.push_back(l);
    return r;
}

// Las líneas "# …" que no son el aviso de un τ o un θ bajo dos periodos de
// muestreo: la conclusión de la verificación o la ganancia local.
std::vector<std::string> Comentarios_sin_aviso(const std::string& salida) {
    std::vector<std::string> r;
    for (const std::string& l : Con_prefijo(salida, "# "))
        if (l.find("que dos periodos de muestreo") == std::string::npos) r.push_back(l);
    return r;
}

struct Caso_lazo {
    const char* nombre;
    const char* escalon;
    const char* identificar;
};

void PrintTo(const Caso_lazo& c, std::ostream* os) { *os << c.nombre; }

// Un tanque lento (10 m de diámetro, válvula de 5 s): una prueba escalón de
// 2400 s en una corrida de 4000 s. Las copias de la verificación no quedan
// atadas a lo que le falta a la corrida viva.
constexpr const char* Escalon_lento =
    "ventana nivel\n"
    "escribir Diametro_tanque \"10.00\"\n"
    "escribir Tiempo_de_reaccion \"5.00\"\n"
    "escribir Limite_tiempo \"4000\"\n"
    "escribir OP_controlador \"30\"\n"
    "clic RESET\nclic RUN\n"
    "esperar 600000\n"
    "escribir OP_controlador \"50\"\n"
    "esperar 1800000\n";

const Caso_lazo Casos_lazo[] = {
    {"nivel_por_omision", Escalon_nivel, "identificar nivel 150 1500\n"},
    {"nivel_tanque_grande", Escalon_tanque_grande, "identificar nivel 150 1500\n"},
    {"ph_flujo", Escalon_flujo, "identificar flujo 100 900\n"},
    {"nivel_lento", Escalon_lento, "identificar nivel 150 2400\n"},
};

class Verificada : public ::testing::TestWithParam<Caso_lazo> {};

// La verificada se asienta sin oscilar en cada escenario de su serie y, si
// la actual es estable, en ninguno da más IAE que ella; si no hay tal
// candidata, la verificación lo dice y queda la actual. Aplicada, una
// segunda verificación desde el mismo instante la tiene como actual y nada
// la mejora en todos los escenarios.
TEST_P(Verificada, NuncaProponeAlgoQueOscileNiPeorQueLaActual) {
    const Caso_lazo& c = GetParam();
    const prueba::Corrida r = Correr_guion(std::string(c.escalon) + c.identificar +
                                           "sintonizar verificada aplicar\n"
                                           "sintonizar verificada\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> candidatos = Con_prefijo(r.salida, "candidato ");
    const std::vector<std::string> elegidas = Con_prefijo(r.salida, "sintonia verificada ");
    const std::vector<std::string> escenarios = Con_prefijo(r.salida, "escenario ");
    const std::vector<std::string> conclusiones = Con_prefijo(r.salida, "# la mejor");
    const std::vector<std::string> ninguna = Con_prefijo(r.salida, "# ninguna");
    ASSERT_EQ(elegidas.size(), 2u);
    ASSERT_EQ(conclusiones.size() + ninguna.size(), 2u) << r.salida;
    ASSERT_EQ(candidatos.size() % 2, 0u);
    ASSERT_EQ(escenarios.size() % 2, 0u);
    ASSERT_GE(escenarios.size(), 2u * 5);  // al menos cuatro de consigna y el de manual
    const std::size_t por_vez = candidatos.size() / 2, n = escenarios.size() / 2;

    bool actual_estable = false;
    for (std::size_t i = 0; i < por_vez; ++i)
        if (Empieza(candidatos[i], "candidato actual "))
            actual_estable = Claves(candidatos[i]).at("estable") == "si";
    const auto primera = Claves(elegidas[0]);
    if (primera.at("regla") != "actual") {
        EXPECT_TRUE(Empieza(r.salida.substr(r.salida.find("# la mejor")), "# la mejor"));
        for (std::size_t s = 0; s < n; ++s) {
            const auto k = Claves(escenarios[s]);
            EXPECT_EQ(k.at("oscila"), "no") << escenarios[s];
            EXPECT_EQ(k.at("estable"), "si") << escenarios[s];
            EXPECT_NE(k.at("asentamiento"), "sin_asentar") << escenarios[s];
            if (actual_estable) {
                EXPECT_LE(std::stod(k.at("IAE")), std::stod(k.at("actual_IAE"))) << escenarios[s];
            }
        }
    } else {
        EXPECT_EQ(ninguna.size(), 2u) << r.salida;
    }

    // Segunda: la aplicada es la actual y nada la mejora en todos.
    const auto segunda = Claves(elegidas[1]);
    EXPECT_EQ(segunda.at("regla"), "actual") << elegidas[1];
    if (primera.at("regla") != "actual") {
        EXPECT_EQ(segunda.at("IAE"), primera.at("IAE"));
        EXPECT_EQ(ninguna.size(), 1u) << r.salida;
    }
}

INSTANTIATE_TEST_SUITE_P(Lazos, Verificada, ::testing::ValuesIn(Casos_lazo),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Lo que el asistente imprime, fuera: el resto de la salida es la corrida.
std::string Sin_asistente(const std::string& salida) {
    std::string r;
    for (const std::string& l : Lineas(salida))
        if (!Empieza(l, "modelo ") && !Empieza(l, "sintonia ") && !Empieza(l, "candidato ") &&
            !Empieza(l, "escenario ") &&
            !Empieza(l, "# "))
            r += l + "\n";
    return r;
}

class Corrida_viva : public ::testing::TestWithParam<Caso_lazo> {};

// Identificar y verificar (sin aplicar) en medio de la corrida: lo que la
// corrida imprime después, campo por campo, número por número del registro
// de estado e indicador por indicador, es lo mismo que sin ellos.
TEST_P(Corrida_viva, IgualConYSinElAsistente) {
    const Caso_lazo& c = GetParam();
    const std::string despues =
        "mostrar\nestado\nindicadores\n"
        "esperar 120000\nmostrar\nestado\nindicadores\n";
    const prueba::Corrida con =
        Correr_guion(std::string(c.escalon) + c.identificar + "sintonizar verificada\n" +
                     "sintonizar imc\n" + despues);
    const prueba::Corrida sin = Correr_guion(std::string(c.escalon) + despues);
    ASSERT_EQ(con.codigo, 0) << con.errores;
    ASSERT_EQ(sin.codigo, 0) << sin.errores;
    ASSERT_FALSE(Con_prefijo(con.salida, "sintonia verificada ").empty());
    EXPECT_EQ(Sin_asistente(con.salida), sin.salida);
}

INSTANTIATE_TEST_SUITE_P(Lazos, Corrida_viva, ::testing::ValuesIn(Casos_lazo),
                         [](const auto& info) { return std::string(info.param.nombre); });

// "modelo K TAU THETA" corrige el modelo a mano: las reglas salen de él (ZN
// PID de K = −2,5, τ = 6 s, θ = 3 s: Kc = 1,2·6/(2,5·3) = 0,96, TI = 2θ =
// 6 s = 0,1 min, TD = θ/2 = 0,025 min), avisa con θ bajo dos tics y, en
// medio de la corrida, no la cambia.
TEST(Modelo_a_mano, LasReglasSalenDeElYLaCorridaNoCambia) {
    const std::string despues = "mostrar\nestado\nindicadores\nesperar 60000\nestado\n";
    const prueba::Corrida con =
        Correr_guion(std::string(Escalon_nivel) + "identificar nivel 150 1500\nmodelo -2.5 6 3\n" +
                     "sintonizar zn_pid\nmodelo -2.5 6 1\nsintonizar verificada duracion=600\n" +
                     despues);
    const prueba::Corrida sin = Correr_guion(std::string(Escalon_nivel) + despues);
    ASSERT_EQ(con.codigo, 0) << con.errores;
    const std::vector<std::string> modelos = Con_prefijo(con.salida, "modelo nivel ");
    ASSERT_EQ(modelos.size(), 3u);
    EXPECT_NE(modelos[0].find(" dK="), std::string::npos) << modelos[0];
    EXPECT_EQ(modelos[1], "modelo nivel K=-2.5 tau=6 theta=3 a_mano");
    const auto zn = Claves(Con_prefijo(con.salida, "sintonia zn_pid ").at(0));
    EXPECT_EQ(zn.at("Kc"), "0.96");
    EXPECT_EQ(zn.at("TI"), "0.1");
    EXPECT_EQ(zn.at("TD"), "0.025");
    // Con θ = 1 s, el aviso de muestreo tras la línea del modelo.
    const std::vector<std::string> l = Lineas(con.salida);
    const auto i = std::find(l.begin(), l.end(), "modelo nivel K=-2.5 tau=6 theta=1 a_mano");
    ASSERT_NE(i, l.end());
    ASSERT_NE(i + 1, l.end());
    EXPECT_TRUE(Empieza(*(i + 1), "# θ = 1 s es menor que dos periodos de muestreo")) << *(i + 1);
    EXPECT_EQ(Sin_asistente(con.salida), sin.salida);
}

// Sin escalón chico de consigna (consigna=0) no queda ningún escenario sin
// cambio de consigna que mida un sobreimpulso: los de carga no lo tienen y
// ningún índice sale de dividir por un cambio nulo (antes, 2 110 000 %).
TEST(Sin_cambio_de_consigna, ElSobreimpulsoNoExisteNiOrdena) {
    const prueba::Corrida r = Correr_guion(std::string(Escalon_nivel) +
                                           "identificar nivel 150 1500\n"
                                           "sintonizar verificada consigna=0\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> escenarios = Con_prefijo(r.salida, "escenario ");
    ASSERT_FALSE(escenarios.empty());
    for (const std::string& l : escenarios) {
        const bool de_carga = l.find("# carga") != std::string::npos;
        EXPECT_EQ(l.find("sobreimpulso=") == std::string::npos, de_carga) << l;
        EXPECT_EQ(l.find("consigna +0 %"), std::string::npos) << l;
    }
    for (const std::string& l : Con_prefijo(r.salida, "candidato ")) {
        const auto k = Claves(l);
        if (k.count("sobreimpulso")) {
            EXPECT_LT(std::stod(k.at("sobreimpulso")), 1e4) << l;
        }
    }
}

// Cada regla, aplicada, deja en Ganancia, Tiempo_integral y
// Tiempo_derivativo los textos que imprimió, tal cual.
TEST(Aplicar, TecleaLoQueImprime) {
    const char* reglas[] = {"imc", "imc 20", "simc", "simc 3", "zn", "zn_pid",
                            "cohen_coon", "cohen_coon_pid", "amigo", "amigo_pid", "imc_pid"};
    std::string guion = std::string(Escalon_nivel) + "identificar nivel 150 1500\n";
    for (const char* regla : reglas) guion += std::string("sintonizar ") + regla + " aplicar\nmostrar\n";
    const prueba::Corrida r = Correr_guion(guion);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    std::size_t vistas = 0;
    std::map<std::string, std::string> impresa;
    for (const std::string& l : Lineas(r.salida)) {
        if (Empieza(l, "sintonia ")) {
            impresa = Claves(l);
            ++vistas;
        }
        const auto campo = [&](const char* nombre, const char* clave) {
            const std::string prefijo = std::string("Ventana_nivel.") + nombre + "=\"";
            if (Empieza(l, prefijo)) {
                EXPECT_EQ(l, prefijo + impresa.at(clave) + "\"") << "tras " << vistas << " reglas";
            }
        };
        campo("Ganancia", "Kc");
        campo("Tiempo_integral", "TI");
        campo("Tiempo_derivativo", "TD");
    }
    EXPECT_EQ(vistas, std::size(reglas));
}

// El recorrido de docs/asistente.md: la corrida en automático con la
// sintonía verificada (aplicada con su regla y su λ) tiene menos IAE que la
// misma corrida con la sintonía anterior, como dice su tabla.
TEST(Recorrido, LaVerificadaAplicadaMejoraLaCorrida) {
    const prueba::Corrida r = prueba::Correr_guion_archivo(RECORRIDO_DOCS);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> iae = Con_prefijo(r.salida, "Ventana_nivel.IAE=");
    ASSERT_EQ(iae.size(), 2u);
    const double antes = std::stod(iae[0].substr(iae[0].find('=') + 1));
    const double despues = std::stod(iae[1].substr(iae[1].find('=') + 1));
    EXPECT_LT(despues, antes);
    const std::vector<std::string> verificada = Con_prefijo(r.salida, "sintonia verificada ");
    ASSERT_EQ(verificada.size(), 1u);
    // Lo aplicado es la verificada: los mismos Kc y TI.
    const std::vector<std::string> aplicada = Con_prefijo(r.salida, "sintonia simc ");
    ASSERT_EQ(aplicada.size(), 1u);
    EXPECT_EQ(Claves(aplicada[0]).at("Kc"), Claves(verificada[0]).at("Kc"));
    EXPECT_EQ(Claves(aplicada[0]).at("TI"), Claves(verificada[0]).at("TI"));
}

// El maestro de pH, identificado cerca de la neutralización (el esclavo en
// automático, su consigna de 0.18 a 0.19 l/s): la línea que sigue al modelo
// advierte de la curva de titulación con dos ganancias locales que difieren
// más de la mitad y el tramo de pH de la prueba. El esclavo de caudal y el
// tanque, casi lineales, no llevan advertencia.
TEST(Ganancia_local, AdvierteEnElMaestroDePhYNoEnLosLineales) {
    const prueba::Corrida ph = Correr_guion(
        "clic PAUSA\nventana ph\nescribir Text2 \"1\"\nclic Command1\n"
        "clic Opcion_automatico_esclavo\nescribir SP_flujo_en_esclavo \"0.18\"\n"
        "esperar 2000\nescribir SP_flujo_en_esclavo \"0.19\"\nesperar 4000\n"
        "identificar ph 500 6000\n");
    ASSERT_EQ(ph.codigo, 0) << ph.errores;
    const std::vector<std::string> lineas = Lineas(ph.salida);
    ASSERT_EQ(lineas.size(), 2u) << ph.salida;
    EXPECT_TRUE(Empieza(lineas[0], "modelo ph K="));
    EXPECT_TRUE(Empieza(lineas[1], "# la curva de titulación")) << lineas[1];
    const std::size_t g = lineas[1].find("Ganancia local: ");
    ASSERT_NE(g, std::string::npos) << lineas[1];
    const double inicio = std::stod(lineas[1].substr(g + 16));
    const double final = std::stod(lineas[1].substr(lineas[1].find("y ", g) + 2));
    EXPECT_GT(std::max(inicio, final), 1.5 * std::min(inicio, final)) << lineas[1];
    EXPECT_NE(lineas[1].find("El modelo vale mientras la medición esté entre "), std::string::npos)
        << lineas[1];

    for (const Caso_lazo& c : Casos_lazo) {
        const prueba::Corrida r = Correr_guion(std::string(c.escalon) + c.identificar);
        ASSERT_EQ(r.codigo, 0) << r.errores;
        EXPECT_TRUE(Comentarios_sin_aviso(r.salida).empty()) << c.nombre << ": " << r.salida;
    }
}

struct Caso_rechazo {
    const char* nombre;
    const char* guion;      // tras la prueba escalón del tanque
    int linea;              // la línea que falla, contando la prueba
    const char* contiene;   // en el mensaje
};

void PrintTo(const Caso_rechazo& c, std::ostream* os) { *os << c.nombre; }

class Rechazo : public ::testing::TestWithParam<Caso_rechazo> {};

// La prueba escalón tiene 8 líneas: la que falla es la 9 o la siguiente.
TEST_P(Rechazo, DiceElMotivoYSaleCon2) {
    const Caso_rechazo& c = GetParam();
    const prueba::Corrida r = Correr_guion(std::string(Escalon_nivel) + c.guion);
    EXPECT_EQ(r.codigo, 2);
    const std::string inicio = "guion:" + std::to_string(c.linea) + ": ";
    EXPECT_TRUE(Empieza(r.errores, inicio)) << r.errores;
    EXPECT_NE(r.errores.find(c.contiene), std::string::npos) << r.errores;
    EXPECT_EQ(Lineas(r.errores).size(), 1u) << r.errores;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Rechazo,
    ::testing::Values(
        Caso_rechazo{"tramo_sin_escalon", "identificar nivel 150 590\n", 9, "sin escalón"},
        Caso_rechazo{"tramo_corto", "identificar nivel 150 610\n", 9, "corto"},
        Caso_rechazo{"tramo_sin_muestras", "identificar nivel 3000 4000\n", 9, "no hay muestras"},
        Caso_rechazo{"hasta_antes_que_desde", "identificar nivel 900 100\n", 9, "HASTA debe ser mayor"},
        Caso_rechazo{"lazo_desconocido", "identificar flujo 150 1500\n", 9, "no tiene el lazo"},
        Caso_rechazo{"desde_no_numero", "identificar nivel -5 100\n", 9, "DESDE no es un número"},
        Caso_rechazo{"sin_modelo", "sintonizar simc\n", 9, "no hay modelo"},
        Caso_rechazo{"regla_desconocida", "identificar nivel 150 1500\nsintonizar pid\n", 10,
                     "regla desconocida"},
        Caso_rechazo{"lambda_no_positiva", "identificar nivel 150 1500\nsintonizar imc 0\n", 10,
                     "LAMBDA"},
        Caso_rechazo{"lambda_a_regla_sin_ella", "identificar nivel 150 1500\nsintonizar zn 5\n",
                     10, "λ"},
        Caso_rechazo{"modelo_sin_identificar", "modelo -2 5 1\n", 9, "no hay modelo que corregir"},
        Caso_rechazo{"modelo_sin_ganancia", "identificar nivel 150 1500\nmodelo 0 5 1\n", 10,
                     "K distinta de 0"},
        Caso_rechazo{"modelo_tau_negativa", "identificar nivel 150 1500\nmodelo -2 -5 1\n", 10,
                     "TAU no es un número"},
        Caso_rechazo{"modelo_incompleto", "identificar nivel 150 1500\nmodelo -2 5\n", 10,
                     "falta THETA"},
        // Los extremos de cada tamaño de la prueba: se rechazan al leer la
        // línea, antes de pasar la duración a milisegundos o a tics (con
        // sanitizadores, una conversión fuera de rango detendría la prueba).
        Caso_rechazo{"duracion_que_no_cabe_en_un_entero",
                     "identificar nivel 150 1500\nsintonizar verificada duracion=1000000000000000000000000\n",
                     10, "duracion=1000000000000000000000000 fuera de rango: la duración de la prueba va de 6 a 1000000000 s"},
        Caso_rechazo{"duracion_cuyos_milisegundos_desbordan",
                     "identificar nivel 150 1500\nsintonizar verificada duracion=200000000000000000\n", 10,
                     "duracion=200000000000000000 fuera de rango"},
        Caso_rechazo{"duracion_mas_alla_del_tope",
                     "identificar nivel 150 1500\nsintonizar verificada duracion=1000000001\n", 10,
                     "duracion=1000000001 fuera de rango"},
        Caso_rechazo{"duracion_sin_lugar_para_el_escalon",
                     "identificar nivel 150 1500\nsintonizar verificada duracion=5.99\n", 10,
                     "duracion=5.99 fuera de rango"},
        Caso_rechazo{"consigna_de_mas_del_rango",
                     "identificar nivel 150 1500\nsintonizar verificada consigna=100.5\n", 10,
                     "consigna=100.5 fuera de rango: el escalón de consigna va de 0 a 100 %"},
        Caso_rechazo{"consigna_enorme",
                     "identificar nivel 150 1500\nsintonizar verificada consigna=1000000000000000000000000000000000000000\n",
                     10, "fuera de rango"},
        Caso_rechazo{"ruidoso",
                     "escribir OP_controlador \"40\"\nesperar 300000\nidentificar nivel 1400 1800\n",
                     11, "ruidoso"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
